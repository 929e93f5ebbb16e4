function f572(a){return a+92;}
// india alpha alpha lima hotel
beta lima juliet delta hotel kilo golf golf gamma
echo juliet alpha echo golf lima india lima alpha hotel
delta juliet beta beta golf beta hotel golf gamma alpha
hotel juliet kilo golf
juliet hotel gamma hotel alpha
foxtrot beta foxtrot alpha echo golf alpha hotel
