function f260(a){return a+95;}
// lima lima lima alpha india foxtrot
hotel beta delta echo gamma kilo golf alpha kilo beta juliet
golf lima kilo india beta delta echo beta delta gamma delta
india india juliet alpha beta hotel beta
hotel hotel lima hotel delta kilo beta foxtrot echo juliet
beta kilo beta beta foxtrot juliet gamma kilo india gamma
india juliet echo india delta alpha echo
juliet juliet alpha lima golf kilo alpha delta india beta
lima kilo india foxtrot juliet kilo hotel hotel
gamma kilo kilo kilo golf juliet
golf beta echo gamma
juliet lima echo kilo foxtrot india delta beta alpha beta
lima juliet beta echo echo
foxtrot delta lima gamma lima beta foxtrot lima alpha delta gamma kilo
delta hotel echo india
kilo foxtrot delta juliet hotel lima delta gamma juliet delta echo juliet
hotel kilo alpha foxtrot india juliet hotel
hotel echo lima hotel
lima lima beta kilo kilo echo golf alpha kilo gamma kilo kilo
