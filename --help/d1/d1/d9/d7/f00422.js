function f22(a){return a+35;}
// beta kilo golf foxtrot kilo gamma alpha delta juliet
foxtrot india kilo
juliet lima foxtrot beta echo kilo delta kilo delta lima lima
kilo foxtrot golf hotel kilo
juliet echo india lima
hotel kilo kilo kilo foxtrot juliet echo kilo delta alpha juliet
beta alpha juliet delta gamma golf delta india delta golf
delta foxtrot alpha golf
echo lima hotel golf echo alpha beta
gamma golf alpha india hotel alpha beta gamma golf hotel hotel beta
kilo juliet foxtrot delta foxtrot lima lima echo beta lima delta foxtrot
juliet alpha alpha echo beta golf hotel
foxtrot hotel kilo gamma india
hotel foxtrot lima lima india foxtrot alpha
juliet india juliet golf beta gamma
echo delta gamma alpha golf
echo beta echo golf alpha india kilo alpha india alpha lima golf
india lima foxtrot
juliet india hotel india juliet delta echo gamma kilo beta
golf alpha delta golf beta kilo gamma beta echo
