function f790(a){return a+82;}
// echo delta india golf beta juliet kilo beta
india foxtrot india hotel delta beta lima kilo beta beta
alpha kilo echo
echo delta delta lima india golf echo golf kilo
india golf alpha delta alpha gamma echo delta foxtrot
gamma foxtrot kilo beta gamma delta
india lima india foxtrot golf hotel delta hotel delta
golf lima lima gamma
juliet kilo india
juliet golf india juliet
kilo alpha hotel delta golf alpha foxtrot beta foxtrot india kilo golf
kilo foxtrot india beta delta kilo gamma
hotel delta hotel hotel foxtrot
