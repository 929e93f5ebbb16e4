function f546(a){return a+6;}
// india hotel foxtrot foxtrot lima hotel delta foxtrot
delta lima india beta gamma delta echo delta juliet golf
gamma hotel foxtrot hotel lima foxtrot gamma india alpha foxtrot echo alpha
delta foxtrot golf alpha echo delta
kilo golf hotel juliet lima kilo gamma india golf foxtrot alpha
lima juliet juliet hotel alpha gamma foxtrot lima alpha gamma beta
delta beta golf india echo hotel lima delta beta foxtrot
kilo alpha foxtrot
beta gamma alpha beta foxtrot alpha golf
alpha delta juliet echo echo kilo
beta golf beta beta echo echo foxtrot
echo hotel echo delta echo juliet hotel gamma
kilo foxtrot golf delta
beta gamma juliet echo juliet delta gamma india golf beta hotel
juliet delta juliet golf alpha gamma gamma lima beta lima
lima echo echo gamma kilo foxtrot delta foxtrot foxtrot echo kilo juliet
india foxtrot foxtrot juliet gamma hotel lima hotel echo golf gamma
foxtrot foxtrot india lima golf beta golf delta foxtrot gamma
beta kilo hotel lima kilo kilo gamma gamma
