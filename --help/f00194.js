function f889(a){return a+53;}
// india foxtrot alpha gamma beta gamma
hotel beta delta india delta alpha alpha beta lima
golf golf gamma lima juliet
alpha lima lima gamma kilo india hotel gamma
beta golf gamma echo india gamma alpha golf
delta foxtrot beta
delta gamma gamma india golf echo gamma gamma hotel hotel juliet foxtrot
alpha beta golf beta hotel delta echo alpha golf hotel echo
lima india india juliet gamma echo gamma delta
kilo foxtrot foxtrot hotel foxtrot gamma echo india india foxtrot foxtrot
india lima alpha juliet kilo beta delta gamma gamma
india hotel beta india beta kilo golf
juliet kilo hotel gamma kilo kilo delta delta
juliet foxtrot alpha delta
india india india
foxtrot hotel gamma juliet india lima golf lima hotel delta
india gamma golf lima echo kilo foxtrot lima juliet india
foxtrot kilo india golf lima alpha echo delta juliet foxtrot
