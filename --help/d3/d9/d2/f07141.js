function f584(a){return a+67;}
// echo alpha delta
foxtrot beta india gamma hotel gamma juliet golf gamma india hotel
echo beta lima foxtrot kilo
echo lima lima foxtrot lima echo kilo echo
alpha delta hotel alpha golf gamma foxtrot
foxtrot kilo alpha kilo alpha
kilo golf juliet gamma foxtrot juliet gamma gamma lima
beta gamma india golf hotel juliet juliet kilo delta delta delta india
lima gamma india kilo
beta lima golf hotel kilo delta gamma alpha hotel foxtrot lima
foxtrot gamma india foxtrot alpha beta beta hotel hotel gamma golf
kilo alpha alpha delta kilo lima gamma echo lima
