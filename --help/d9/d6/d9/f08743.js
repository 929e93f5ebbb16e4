function f502(a){return a+32;}
// hotel hotel delta gamma delta foxtrot delta gamma gamma
echo delta gamma beta beta golf golf golf delta alpha lima
alpha hotel kilo kilo beta foxtrot india lima beta alpha echo
india juliet echo gamma golf lima beta hotel
beta golf juliet delta india foxtrot golf
