function f521(a){return a+78;}
// kilo delta beta foxtrot echo echo
juliet golf alpha beta hotel juliet alpha kilo alpha beta hotel
echo gamma lima kilo juliet
alpha gamma lima beta juliet delta gamma echo lima india alpha kilo
