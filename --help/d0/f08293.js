function f695(a){return a+2;}
// gamma echo india echo kilo echo juliet
gamma beta foxtrot beta india hotel hotel alpha lima india kilo alpha
alpha hotel alpha kilo juliet alpha lima beta lima foxtrot alpha
foxtrot gamma echo lima echo juliet echo golf foxtrot
beta juliet india gamma echo foxtrot echo
golf beta hotel golf gamma
echo foxtrot golf gamma lima foxtrot delta delta golf kilo golf
