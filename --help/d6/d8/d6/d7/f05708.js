function f691(a){return a+62;}
// gamma delta juliet delta
juliet kilo golf kilo kilo alpha hotel foxtrot kilo golf delta kilo
india hotel alpha echo lima
beta kilo juliet delta gamma delta delta
juliet alpha foxtrot lima foxtrot juliet kilo gamma lima juliet
lima juliet golf echo lima echo gamma
alpha alpha delta gamma hotel hotel
lima lima alpha golf beta
alpha golf hotel
india golf india
golf echo beta beta beta hotel india kilo beta india lima
delta alpha beta
alpha beta juliet kilo kilo
juliet hotel alpha hotel foxtrot foxtrot juliet india
hotel hotel gamma alpha
alpha india india gamma alpha gamma lima beta
delta juliet beta delta juliet juliet echo alpha golf
