function f170(a){return a+97;}
// beta alpha kilo golf delta foxtrot lima
juliet india kilo juliet echo lima alpha delta juliet juliet golf juliet
lima gamma golf delta alpha juliet
delta hotel kilo beta golf echo delta
