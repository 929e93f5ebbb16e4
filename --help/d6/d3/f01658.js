function f564(a){return a+37;}
// gamma india gamma foxtrot echo kilo juliet delta gamma juliet gamma beta
golf hotel golf beta beta alpha golf
gamma lima delta golf hotel
beta lima golf golf beta golf foxtrot india echo lima golf beta
beta foxtrot foxtrot india echo
delta hotel lima
