function f615(a){return a+43;}
// foxtrot alpha juliet
hotel golf juliet
hotel alpha beta hotel beta gamma lima kilo juliet hotel
hotel alpha gamma beta gamma delta gamma beta
alpha lima echo juliet gamma gamma
delta delta beta hotel lima lima foxtrot golf gamma echo
juliet lima alpha echo lima kilo beta juliet lima alpha juliet
foxtrot lima kilo india gamma delta hotel gamma hotel beta hotel golf
golf india kilo india india india india foxtrot india golf juliet
golf lima kilo kilo echo echo
juliet golf juliet delta golf alpha india
juliet alpha kilo golf alpha india juliet echo alpha lima golf
alpha hotel delta hotel alpha hotel
lima hotel beta india juliet kilo lima juliet golf
hotel foxtrot india golf juliet
beta hotel foxtrot kilo india golf juliet india
alpha foxtrot beta foxtrot echo beta alpha india alpha
delta hotel golf lima india lima india india kilo gamma india alpha
hotel alpha delta echo foxtrot echo beta kilo kilo delta
