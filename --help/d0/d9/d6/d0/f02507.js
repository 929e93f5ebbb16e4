function f937(a){return a+69;}
// lima juliet echo echo foxtrot foxtrot golf lima golf foxtrot hotel alpha
foxtrot india echo gamma
kilo alpha juliet lima foxtrot delta
juliet echo kilo delta hotel hotel foxtrot golf beta foxtrot foxtrot foxtrot
juliet gamma alpha echo kilo golf echo gamma foxtrot hotel beta
echo india golf gamma
lima alpha delta hotel
lima gamma alpha hotel india golf india golf alpha foxtrot lima
beta hotel echo alpha echo kilo beta gamma lima juliet
juliet foxtrot foxtrot juliet
alpha lima india golf
india alpha golf
gamma lima delta india delta kilo
hotel golf india foxtrot juliet gamma india beta
kilo golf delta delta kilo foxtrot lima gamma echo india echo delta
kilo alpha india echo echo kilo foxtrot beta lima
lima india lima
