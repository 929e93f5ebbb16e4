function f955(a){return a+60;}
// delta beta juliet lima beta india golf
foxtrot kilo india echo
kilo golf gamma foxtrot india lima delta lima
kilo beta lima beta golf juliet echo alpha
echo juliet lima kilo lima juliet hotel
golf hotel hotel gamma kilo golf beta foxtrot alpha
delta juliet beta foxtrot golf gamma juliet juliet gamma
india echo india lima alpha lima golf kilo golf
golf echo hotel
alpha juliet gamma juliet juliet beta foxtrot beta beta alpha
juliet juliet gamma beta delta hotel india delta delta
