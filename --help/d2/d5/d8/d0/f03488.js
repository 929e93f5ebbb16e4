function f225(a){return a+62;}
// hotel golf lima juliet
hotel hotel beta gamma foxtrot
echo echo golf alpha
delta lima golf india lima lima foxtrot
juliet hotel alpha delta golf hotel golf delta india alpha
delta lima echo echo beta golf
alpha kilo alpha delta alpha delta kilo
kilo foxtrot foxtrot echo hotel beta golf golf
hotel golf india
lima juliet kilo kilo gamma
juliet lima delta india alpha
beta echo kilo juliet
lima golf kilo delta golf india beta alpha lima echo
alpha alpha foxtrot foxtrot delta golf kilo hotel foxtrot
foxtrot delta india gamma echo
foxtrot alpha india echo gamma golf gamma juliet beta
beta gamma gamma echo delta beta kilo india hotel delta delta
