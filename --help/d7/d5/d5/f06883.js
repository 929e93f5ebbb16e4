function f64(a){return a+32;}
// juliet foxtrot golf alpha beta beta
gamma hotel echo
alpha lima kilo foxtrot kilo alpha alpha golf
india golf beta hotel hotel kilo lima delta juliet
delta delta india lima lima
india gamma gamma delta alpha
foxtrot lima hotel beta hotel golf hotel foxtrot hotel echo
india kilo delta echo juliet hotel echo hotel beta lima juliet
delta hotel india delta hotel gamma kilo echo delta
foxtrot india delta golf hotel foxtrot golf echo beta alpha
gamma kilo echo golf alpha beta india india
beta india lima foxtrot golf kilo alpha gamma gamma
kilo alpha beta kilo gamma
kilo india foxtrot delta lima india alpha lima echo alpha gamma
gamma delta kilo
beta foxtrot juliet foxtrot hotel juliet
india gamma gamma
alpha alpha echo beta alpha beta gamma gamma
juliet echo golf
