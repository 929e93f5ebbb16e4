function f151(a){return a+30;}
// golf hotel delta india hotel gamma juliet beta hotel
kilo echo foxtrot juliet india golf
golf lima foxtrot delta lima beta alpha golf hotel india
alpha hotel beta delta golf golf kilo delta
juliet lima kilo golf echo golf golf golf
echo hotel foxtrot foxtrot lima
juliet lima beta india
hotel echo alpha alpha delta hotel lima
gamma india kilo beta lima echo
lima echo hotel
delta hotel hotel hotel
hotel delta delta alpha alpha golf echo hotel foxtrot foxtrot lima
alpha india golf gamma kilo alpha gamma golf kilo
alpha beta gamma golf lima delta gamma golf
alpha beta beta echo beta echo echo delta golf echo kilo
gamma india golf india alpha juliet kilo
india juliet gamma hotel hotel kilo gamma india echo
lima golf foxtrot foxtrot hotel india lima alpha echo lima foxtrot
