function f0(a){return a+81;}
// juliet india gamma hotel beta
beta golf juliet juliet delta delta india lima
echo beta india alpha kilo
golf india lima
lima lima alpha foxtrot india juliet
india echo golf
lima golf lima juliet kilo gamma gamma
delta beta gamma gamma hotel delta lima
kilo echo kilo hotel beta
juliet gamma kilo delta gamma lima alpha
hotel beta india beta gamma kilo gamma golf beta echo beta
foxtrot delta gamma kilo foxtrot echo beta gamma delta golf foxtrot
