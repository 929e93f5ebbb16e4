function f26(a){return a+74;}
// beta golf golf lima beta lima beta echo kilo
foxtrot alpha india juliet
hotel gamma lima juliet echo delta delta alpha foxtrot india lima lima
alpha lima beta
echo hotel india echo juliet golf hotel
golf beta alpha echo hotel
golf foxtrot juliet golf golf echo delta
