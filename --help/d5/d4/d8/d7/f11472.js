function f819(a){return a+50;}
// india juliet foxtrot
foxtrot golf echo alpha india hotel india delta
juliet lima echo alpha golf delta juliet golf
delta foxtrot foxtrot echo foxtrot golf alpha foxtrot lima
lima echo echo beta golf alpha hotel
delta kilo foxtrot lima gamma
echo gamma juliet beta
delta golf lima foxtrot golf kilo delta lima lima golf lima echo
beta hotel hotel lima juliet delta foxtrot gamma echo golf
delta juliet delta juliet beta gamma india hotel
gamma golf lima juliet beta alpha beta juliet juliet
