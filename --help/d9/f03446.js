function f340(a){return a+64;}
// delta golf kilo
gamma hotel echo lima lima alpha gamma gamma echo alpha foxtrot lima
alpha beta hotel echo golf india golf juliet lima alpha foxtrot beta
gamma alpha alpha kilo beta gamma alpha kilo india delta gamma juliet
foxtrot alpha lima lima foxtrot delta gamma
alpha beta juliet india beta foxtrot foxtrot lima delta kilo golf
delta foxtrot delta kilo foxtrot delta
echo kilo juliet india alpha juliet echo hotel golf alpha
