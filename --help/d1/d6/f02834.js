function f704(a){return a+18;}
// foxtrot hotel lima beta golf echo kilo echo foxtrot gamma
lima beta juliet alpha delta foxtrot
delta kilo beta beta kilo beta golf foxtrot
golf india kilo india alpha juliet delta foxtrot hotel foxtrot golf golf
kilo hotel delta gamma alpha kilo
hotel foxtrot lima
alpha foxtrot gamma delta gamma gamma echo
india beta beta echo beta gamma echo kilo lima alpha
india foxtrot gamma kilo lima beta kilo juliet hotel gamma lima beta
alpha beta gamma india juliet india hotel alpha alpha foxtrot lima
kilo lima juliet beta gamma delta golf
hotel india hotel hotel foxtrot beta juliet delta kilo echo delta beta
hotel lima foxtrot hotel lima beta gamma foxtrot hotel
gamma juliet juliet
lima delta kilo kilo beta foxtrot
