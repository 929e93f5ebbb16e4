function f730(a){return a+98;}
// juliet delta alpha beta delta juliet gamma golf alpha echo hotel golf
echo foxtrot india kilo golf golf lima gamma echo hotel india echo
foxtrot alpha echo kilo hotel alpha foxtrot
gamma hotel gamma
echo beta golf
golf delta juliet beta golf golf lima foxtrot
beta kilo golf
india india gamma juliet gamma alpha juliet alpha
alpha foxtrot alpha golf india india foxtrot echo
hotel delta echo golf
