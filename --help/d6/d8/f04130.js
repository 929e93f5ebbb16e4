function f140(a){return a+64;}
// hotel lima hotel foxtrot foxtrot golf echo hotel delta lima
lima kilo delta
beta kilo gamma golf golf beta india alpha echo gamma lima gamma
hotel lima beta foxtrot golf gamma beta juliet kilo gamma
juliet delta lima alpha alpha gamma lima echo delta gamma golf
delta hotel echo golf
alpha lima delta golf kilo juliet hotel alpha golf beta hotel
echo hotel kilo alpha echo juliet golf lima delta
lima golf golf gamma gamma alpha juliet foxtrot
beta delta juliet alpha gamma
golf golf echo golf lima golf gamma golf kilo
lima delta juliet hotel alpha gamma beta juliet india alpha delta
gamma lima lima india golf golf juliet golf alpha foxtrot
echo juliet echo golf hotel alpha alpha hotel golf gamma
delta hotel echo beta india gamma
india delta india echo lima delta
hotel gamma echo echo delta juliet alpha beta kilo gamma golf kilo
india echo alpha lima
juliet gamma hotel beta alpha
