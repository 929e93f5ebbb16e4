function f11(a){return a+88;}
// delta juliet delta golf delta juliet alpha delta kilo gamma
alpha golf lima foxtrot delta juliet india lima alpha alpha
foxtrot lima foxtrot foxtrot juliet alpha
delta juliet echo foxtrot lima foxtrot beta foxtrot echo lima alpha
hotel golf beta hotel lima delta india gamma lima
lima kilo gamma hotel juliet beta alpha
beta beta lima echo juliet echo delta delta india
echo alpha gamma lima kilo gamma hotel gamma gamma
delta lima hotel india kilo gamma foxtrot golf golf golf gamma india
hotel lima juliet gamma foxtrot delta lima echo
echo gamma beta india echo hotel echo
beta golf kilo beta alpha hotel gamma kilo lima kilo juliet
hotel lima foxtrot kilo hotel foxtrot
delta juliet delta gamma
