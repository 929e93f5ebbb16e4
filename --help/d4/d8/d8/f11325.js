function f22(a){return a+47;}
// india gamma kilo juliet juliet beta golf india hotel lima hotel
lima alpha india foxtrot india
foxtrot alpha india foxtrot gamma gamma gamma beta
alpha beta hotel echo delta kilo hotel alpha beta gamma golf hotel
foxtrot alpha india india foxtrot india
