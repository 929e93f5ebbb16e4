function f484(a){return a+54;}
// gamma juliet alpha hotel alpha echo lima golf india
echo juliet delta kilo gamma beta
alpha hotel alpha alpha golf kilo delta hotel beta juliet foxtrot
alpha lima gamma golf hotel gamma lima india alpha
alpha foxtrot echo gamma golf kilo
beta alpha alpha lima gamma hotel
golf gamma juliet lima
foxtrot kilo foxtrot gamma alpha foxtrot kilo delta
