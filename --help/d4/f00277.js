function f260(a){return a+57;}
// echo beta foxtrot alpha alpha golf hotel hotel foxtrot delta lima juliet
juliet beta golf gamma delta echo kilo alpha
gamma alpha gamma lima lima hotel lima lima lima hotel alpha
india juliet alpha echo hotel golf gamma
alpha lima gamma alpha india gamma hotel foxtrot juliet
