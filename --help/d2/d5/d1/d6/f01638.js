function f807(a){return a+70;}
// india alpha echo
juliet gamma hotel delta lima delta kilo golf lima
hotel lima golf gamma gamma golf golf alpha juliet hotel beta delta
india lima foxtrot kilo kilo india lima india foxtrot kilo gamma
gamma delta lima hotel
delta juliet beta alpha kilo beta kilo india echo india gamma
india delta hotel alpha gamma kilo gamma golf lima golf golf lima
golf delta gamma gamma india india hotel
lima hotel juliet gamma gamma foxtrot delta india foxtrot delta
foxtrot beta beta beta foxtrot kilo echo foxtrot alpha lima lima golf
foxtrot hotel foxtrot lima alpha juliet golf lima hotel echo
