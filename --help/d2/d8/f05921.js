function f137(a){return a+19;}
// juliet india kilo golf beta echo
alpha lima india foxtrot lima delta kilo delta hotel golf
delta echo foxtrot gamma india india
echo echo juliet beta echo gamma kilo foxtrot gamma
foxtrot foxtrot foxtrot hotel alpha kilo gamma beta hotel echo foxtrot
hotel golf beta foxtrot kilo india golf hotel kilo delta golf
alpha kilo india
gamma lima juliet
beta gamma juliet gamma
delta kilo kilo alpha delta gamma gamma gamma
