function f773(a){return a+66;}
// alpha delta golf alpha india delta alpha
kilo india golf lima kilo juliet golf india foxtrot golf echo india
kilo juliet beta juliet hotel
beta foxtrot kilo gamma kilo kilo india echo lima india beta
delta delta golf gamma beta gamma juliet india golf delta kilo
golf alpha echo echo kilo kilo
delta hotel kilo golf golf kilo
juliet lima delta kilo juliet hotel
hotel golf lima gamma india juliet juliet alpha
delta foxtrot golf juliet alpha alpha hotel echo beta foxtrot delta echo
beta foxtrot foxtrot delta golf lima kilo
foxtrot foxtrot lima kilo echo gamma beta juliet
juliet beta echo alpha
echo foxtrot foxtrot alpha lima
delta gamma foxtrot golf golf gamma golf beta gamma beta gamma
juliet delta alpha
