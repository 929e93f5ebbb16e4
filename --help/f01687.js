function f149(a){return a+43;}
// india juliet echo india foxtrot lima
lima lima hotel alpha golf alpha delta kilo kilo golf gamma delta
delta beta hotel alpha hotel kilo gamma hotel delta delta
alpha kilo alpha hotel hotel delta alpha lima echo
foxtrot echo gamma alpha alpha hotel
delta kilo beta foxtrot hotel kilo golf lima
foxtrot hotel golf golf gamma foxtrot golf lima hotel gamma india
foxtrot delta echo delta foxtrot golf hotel delta beta beta gamma
gamma hotel foxtrot gamma hotel
alpha beta alpha golf echo foxtrot
gamma beta echo india kilo gamma hotel echo foxtrot alpha alpha echo
