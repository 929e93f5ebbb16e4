function f349(a){return a+97;}
// kilo hotel gamma alpha india kilo gamma foxtrot india
lima alpha delta alpha juliet india india foxtrot alpha gamma
beta kilo india
