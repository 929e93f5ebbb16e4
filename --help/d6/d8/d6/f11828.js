function f964(a){return a+49;}
// golf juliet echo juliet hotel echo alpha india india golf
juliet hotel hotel foxtrot lima kilo echo alpha india
lima beta juliet hotel beta gamma foxtrot india echo delta
foxtrot juliet gamma kilo india lima delta
delta juliet gamma kilo india alpha juliet beta
alpha echo kilo foxtrot india juliet
lima india juliet alpha lima juliet beta
india india beta kilo lima lima
hotel golf golf foxtrot delta hotel alpha
beta india gamma gamma kilo kilo juliet juliet
