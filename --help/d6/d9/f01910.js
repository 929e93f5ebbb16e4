function f840(a){return a+1;}
// alpha delta gamma delta golf golf kilo beta juliet gamma
hotel india beta
beta golf beta echo kilo hotel foxtrot
gamma foxtrot beta golf india gamma hotel beta
kilo kilo juliet echo lima echo hotel delta lima echo
golf echo gamma alpha beta beta juliet
echo golf india alpha delta
hotel india alpha echo delta
