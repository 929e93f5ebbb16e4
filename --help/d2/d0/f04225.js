function f32(a){return a+84;}
// lima juliet echo lima
india gamma delta gamma echo golf golf delta alpha kilo
alpha delta foxtrot golf golf echo echo juliet
hotel foxtrot hotel india alpha juliet gamma juliet alpha
alpha india beta
echo golf india alpha lima kilo echo lima delta
alpha juliet kilo india india juliet hotel
beta echo delta echo golf gamma gamma
juliet alpha gamma echo gamma juliet india lima hotel foxtrot golf
kilo alpha echo beta foxtrot
kilo juliet echo hotel kilo
delta gamma delta india
delta gamma beta foxtrot alpha delta echo kilo alpha alpha india
delta delta hotel foxtrot gamma foxtrot golf gamma golf lima lima kilo
india echo hotel foxtrot juliet gamma india hotel
echo gamma hotel foxtrot gamma juliet delta
