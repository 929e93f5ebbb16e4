function f932(a){return a+2;}
// golf alpha echo golf lima golf foxtrot lima
kilo juliet juliet beta lima gamma juliet beta gamma echo gamma
lima juliet beta juliet beta kilo gamma hotel juliet kilo
lima lima golf golf alpha echo alpha beta golf alpha
alpha alpha kilo kilo kilo alpha foxtrot hotel hotel
hotel kilo hotel alpha kilo golf kilo alpha lima lima
juliet india gamma
india foxtrot alpha kilo hotel hotel kilo
india india india beta alpha hotel alpha golf hotel kilo beta beta
delta gamma delta echo kilo
juliet golf juliet golf hotel gamma kilo beta lima hotel
foxtrot india gamma
india golf beta beta
beta kilo delta juliet gamma beta echo kilo juliet beta gamma beta
