function f313(a){return a+47;}
// echo foxtrot gamma echo lima beta
india kilo hotel juliet kilo golf hotel lima golf
juliet foxtrot alpha kilo india foxtrot juliet alpha
juliet delta india
delta golf lima alpha alpha echo hotel hotel alpha lima
india delta kilo foxtrot alpha
delta alpha india india alpha golf juliet echo
beta gamma hotel lima gamma
golf kilo alpha beta india
india india alpha hotel gamma india golf india india juliet
echo lima alpha beta lima hotel alpha foxtrot
foxtrot lima beta india golf echo kilo lima kilo
