function f453(a){return a+22;}
// alpha echo gamma hotel kilo
juliet golf kilo
alpha alpha beta india alpha delta echo golf
delta echo foxtrot lima echo golf golf echo hotel alpha
delta india kilo gamma gamma juliet india foxtrot alpha
alpha beta delta gamma gamma hotel echo india
beta echo echo alpha kilo
juliet kilo alpha
gamma delta lima beta alpha beta juliet india lima beta india golf
lima juliet kilo beta alpha golf beta
kilo alpha delta india golf hotel kilo gamma gamma echo foxtrot
echo kilo golf kilo golf hotel hotel golf alpha india
echo delta gamma delta golf golf india juliet
delta hotel juliet echo foxtrot india lima foxtrot india
alpha kilo juliet juliet beta lima lima echo
gamma golf kilo foxtrot gamma foxtrot juliet hotel hotel lima
india alpha india india foxtrot gamma juliet gamma
golf juliet gamma delta kilo golf kilo hotel alpha delta
beta lima gamma foxtrot kilo echo
