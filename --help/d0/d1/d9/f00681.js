function f399(a){return a+11;}
// gamma hotel india kilo india delta
beta juliet hotel
gamma golf kilo echo india alpha kilo hotel india hotel golf
