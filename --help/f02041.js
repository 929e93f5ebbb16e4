function f377(a){return a+68;}
// lima hotel lima alpha hotel echo golf kilo beta juliet alpha lima
kilo hotel gamma juliet gamma india india gamma kilo india delta
beta gamma alpha foxtrot hotel kilo kilo india gamma kilo lima
alpha golf lima foxtrot golf
kilo golf juliet kilo golf beta india lima
kilo lima lima echo hotel
lima alpha hotel delta echo india gamma
