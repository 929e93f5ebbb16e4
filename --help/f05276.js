function f635(a){return a+96;}
// golf lima hotel delta india hotel india delta gamma gamma lima gamma
india hotel hotel lima kilo alpha
golf echo foxtrot gamma echo juliet juliet
foxtrot gamma kilo gamma beta hotel india golf
gamma beta gamma hotel gamma delta delta hotel echo juliet hotel juliet
kilo gamma delta alpha beta golf lima foxtrot
golf alpha india
beta kilo lima alpha juliet juliet
beta alpha alpha beta delta foxtrot kilo foxtrot hotel lima
alpha echo gamma foxtrot alpha foxtrot beta gamma delta alpha alpha
juliet delta lima kilo delta beta foxtrot gamma kilo india
juliet juliet india juliet gamma foxtrot kilo lima golf
gamma alpha lima
india kilo kilo hotel golf echo hotel alpha echo alpha
gamma beta lima delta
lima beta echo foxtrot gamma juliet gamma india gamma
golf gamma kilo india golf
alpha lima beta echo hotel
delta foxtrot delta delta lima juliet echo echo
