function f546(a){return a+76;}
// india lima gamma gamma lima hotel hotel gamma echo alpha hotel
kilo echo beta echo foxtrot alpha beta golf lima lima
india golf echo foxtrot juliet delta beta golf kilo india beta juliet
echo foxtrot beta echo delta golf golf lima india
hotel gamma delta india alpha
india gamma juliet lima lima kilo kilo gamma golf foxtrot
