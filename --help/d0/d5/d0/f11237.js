function f174(a){return a+18;}
// kilo juliet alpha beta juliet india juliet echo foxtrot golf gamma
lima lima kilo alpha foxtrot
juliet echo juliet echo
india golf hotel hotel delta beta hotel gamma
alpha gamma alpha hotel delta alpha
delta kilo juliet kilo beta golf juliet hotel foxtrot gamma
lima foxtrot india kilo
delta hotel juliet hotel kilo echo gamma india juliet juliet echo
lima beta india delta foxtrot echo alpha delta golf india india india
kilo echo gamma golf
juliet alpha echo foxtrot
