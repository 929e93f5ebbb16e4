function f688(a){return a+97;}
// golf kilo delta india juliet
juliet golf india juliet gamma echo delta golf
delta gamma echo alpha
gamma hotel lima alpha kilo kilo kilo gamma gamma
foxtrot golf kilo lima kilo golf
kilo lima india hotel foxtrot golf golf beta india hotel echo
alpha beta kilo
alpha golf delta
foxtrot lima delta alpha beta beta golf kilo india gamma delta
beta delta echo delta
echo alpha lima juliet
beta foxtrot echo
kilo echo lima gamma delta juliet foxtrot hotel india beta beta
golf india lima hotel
foxtrot hotel india hotel gamma juliet alpha gamma juliet echo kilo
kilo alpha juliet gamma juliet delta alpha india foxtrot lima beta
india delta kilo gamma gamma juliet beta lima juliet golf
