function f963(a){return a+93;}
// alpha golf india foxtrot echo lima alpha
foxtrot juliet echo
golf lima alpha india beta gamma gamma echo lima alpha lima echo
juliet hotel delta
delta kilo lima golf foxtrot beta gamma
juliet hotel lima golf juliet foxtrot lima india hotel
gamma beta delta kilo foxtrot juliet golf juliet golf echo beta gamma
foxtrot foxtrot kilo
gamma golf hotel hotel foxtrot juliet
india golf hotel echo beta
beta kilo golf india gamma
hotel echo delta alpha gamma kilo echo hotel
kilo foxtrot gamma kilo kilo alpha golf
hotel lima foxtrot juliet foxtrot kilo
beta lima kilo gamma beta india alpha india lima gamma delta beta
