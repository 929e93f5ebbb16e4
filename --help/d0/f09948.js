function f808(a){return a+95;}
// lima beta juliet india
juliet alpha lima juliet echo gamma kilo kilo echo
echo beta echo lima beta india
kilo delta delta foxtrot india juliet echo gamma golf juliet alpha
kilo gamma beta golf
gamma gamma delta alpha gamma echo foxtrot hotel
gamma kilo delta beta foxtrot delta foxtrot lima lima
foxtrot golf gamma gamma gamma kilo echo lima juliet foxtrot
foxtrot hotel india lima india alpha india echo kilo
juliet india juliet golf golf hotel golf alpha delta hotel
foxtrot alpha golf alpha alpha echo india kilo echo kilo juliet echo
alpha india alpha
