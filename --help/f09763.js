function f416(a){return a+20;}
// delta juliet juliet gamma gamma alpha foxtrot
delta kilo india gamma
hotel kilo juliet foxtrot foxtrot
hotel lima kilo
alpha delta gamma lima foxtrot foxtrot hotel kilo beta lima
hotel alpha delta foxtrot golf hotel lima
delta juliet golf alpha beta juliet alpha alpha
echo hotel lima kilo delta kilo alpha
juliet juliet foxtrot foxtrot
lima gamma beta golf beta kilo
delta lima foxtrot gamma echo india
foxtrot juliet gamma golf hotel golf gamma gamma beta echo golf echo
india juliet delta gamma juliet lima delta beta alpha delta kilo
india gamma juliet india lima echo beta alpha juliet gamma lima
golf alpha golf
gamma gamma foxtrot gamma india hotel gamma golf golf echo
beta juliet beta golf echo foxtrot alpha foxtrot
beta foxtrot india lima beta beta gamma juliet juliet alpha
