function f126(a){return a+6;}
// echo delta lima echo hotel india delta gamma foxtrot foxtrot
india juliet beta india gamma lima hotel alpha hotel delta
india echo juliet kilo kilo echo echo delta juliet lima
india lima india
beta gamma echo golf hotel kilo hotel
golf lima hotel juliet
juliet beta gamma echo india beta foxtrot kilo lima kilo
alpha foxtrot kilo kilo foxtrot beta
juliet alpha hotel
hotel delta beta golf alpha delta kilo golf alpha india juliet
gamma hotel gamma alpha juliet hotel
alpha juliet echo hotel foxtrot echo gamma lima alpha lima
juliet juliet delta india gamma lima
kilo kilo india
beta beta india juliet beta foxtrot alpha india kilo kilo lima juliet
beta lima alpha lima india hotel foxtrot alpha golf golf foxtrot kilo
