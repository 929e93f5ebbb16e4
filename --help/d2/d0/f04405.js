function f954(a){return a+53;}
// beta lima hotel hotel kilo golf beta lima beta hotel delta juliet
gamma delta gamma lima gamma foxtrot delta
gamma juliet india kilo delta foxtrot kilo
