function f718(a){return a+5;}
// alpha foxtrot beta lima golf india alpha foxtrot india india lima hotel
echo lima lima echo beta alpha
foxtrot kilo delta golf alpha golf echo golf india
hotel hotel golf lima
hotel foxtrot delta
golf lima hotel lima juliet alpha beta gamma juliet alpha golf hotel
india alpha echo echo alpha golf juliet foxtrot kilo kilo gamma beta
foxtrot golf india foxtrot golf beta foxtrot india delta
echo golf juliet
echo gamma delta kilo beta
india delta gamma india india lima echo hotel
hotel echo lima golf golf lima alpha
kilo delta india
juliet delta delta alpha echo alpha foxtrot beta gamma juliet hotel juliet
kilo gamma alpha hotel kilo beta delta lima
india juliet gamma
hotel echo foxtrot juliet gamma juliet alpha
