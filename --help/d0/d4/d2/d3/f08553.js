function f492(a){return a+2;}
// india alpha echo kilo juliet alpha golf alpha beta golf hotel
foxtrot gamma foxtrot golf juliet gamma juliet kilo
india lima gamma echo alpha juliet beta
juliet india foxtrot juliet lima beta kilo golf gamma lima gamma delta
echo delta gamma beta beta lima beta gamma india lima echo
echo echo gamma alpha golf beta india kilo foxtrot
delta juliet foxtrot juliet golf kilo hotel india hotel kilo gamma
juliet kilo beta foxtrot echo kilo foxtrot gamma alpha beta beta juliet
alpha echo alpha echo golf juliet india juliet
foxtrot juliet lima echo lima echo delta foxtrot hotel
delta lima lima
golf gamma foxtrot delta gamma lima kilo beta
golf lima juliet foxtrot foxtrot foxtrot delta
delta foxtrot alpha delta foxtrot hotel golf golf gamma
lima foxtrot gamma kilo
golf golf foxtrot foxtrot juliet gamma india echo delta beta
delta kilo alpha juliet kilo beta india foxtrot
alpha lima hotel echo foxtrot echo gamma
