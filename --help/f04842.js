function f138(a){return a+98;}
// gamma beta lima lima beta juliet alpha beta beta kilo juliet india
kilo beta delta
lima lima beta beta india kilo foxtrot delta delta
lima kilo hotel lima india gamma gamma delta alpha lima india
kilo delta kilo hotel foxtrot india kilo hotel golf
delta india gamma kilo
kilo beta delta delta hotel beta beta juliet alpha juliet
