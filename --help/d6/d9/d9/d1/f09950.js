function f367(a){return a+83;}
// foxtrot echo alpha foxtrot india india delta india echo gamma
alpha lima india kilo kilo gamma
gamma delta beta
india beta golf gamma foxtrot juliet echo beta lima
hotel lima kilo foxtrot echo kilo echo echo golf
echo gamma hotel lima india foxtrot kilo echo echo beta kilo
alpha india kilo gamma juliet kilo foxtrot
beta lima hotel gamma hotel
kilo india kilo juliet
golf hotel beta alpha juliet
hotel delta golf
gamma beta kilo india echo lima alpha gamma gamma gamma echo
foxtrot alpha kilo kilo hotel alpha beta beta
kilo juliet gamma india delta kilo gamma
delta beta alpha juliet echo india hotel kilo
juliet hotel echo hotel india lima hotel
gamma india kilo beta juliet hotel india gamma echo alpha india kilo
juliet echo echo echo lima hotel echo hotel foxtrot
hotel kilo echo golf india juliet alpha
